function y = scaled(x, varargin)
% SCALED  multiplies x by a factor (2 when none is given).
narginchk(1, 2);
nargoutchk(0, 1);
k = 2;
if nargin > 1
  k = varargin{1};
end
y = k * x;
