function r = mixed(x, n)
%#cell c
%#scalar k
y = x(end);
z = x(2,end-1);
w = 1:n;
v = x(:,1);
a = x.*y./z;
b = x^y^z;
d = x+y.*z';
m = [1 2; 3 4];
e = [];
c = {x, y};
c{3} = x;
q = c{2};
save results a b
load data -ascii t
!dir
%ZORVEX% C x_M = 0;
% note
for k = 1:2:9
  y = y + k;
end
for jj = 10:-1:1
  y = y - jj;
end
for u = m
  y = u;
end
if n > 0
  y = 1;
elseif n < 0
  y = 2;
else
  y = 3;
end
while n > 0
  switch n
    case 1
      break
    case {2, 3}
      n = n - 2;
    otherwise
      n = n - 1;
  end
end
o = zeros(c{:});
[p1, p2] = size(m);
r = ~a;
r = a ~= b;
if n == 5, return, end
r = 1
