function main
show(1)
show(1, 2)
show(1, 2, 3, 4)
disp(addall(1, 2, 3))
disp(addall())

function show(a, varargin)
fprintf('nargin=%d extra=%d\n', nargin, length(varargin));

function s = addall(varargin)
s = 0;
for k = 1:nargin
  s = s + varargin{k};
end
