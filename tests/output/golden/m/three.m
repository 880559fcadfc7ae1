function three(a,b,c)
if nargin < 3
  c = 0;
end
disp(a+b+c)
