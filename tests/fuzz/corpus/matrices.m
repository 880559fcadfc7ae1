function [s, t] = matrices(a, b)
% Matrix literals, strings and transposes
x = [1 2; 3 4]';
y = [a' b', -a +b, a - b];
c = {1 'one'; [2 3], "two ""quoted"""};
z = [x(1,:) ...
     x(2,end)];   # continued row
s = sprintf('it''s %d\n', 3i + 2.5e-3 .* 1.^2);
t = s(1).field.sub{2}(3);
w = [1, 2, ];
v = [1 2 ;];
function r = helper(q)
r = q.';
