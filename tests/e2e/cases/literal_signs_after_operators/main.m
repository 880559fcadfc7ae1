% Inside [ ] and { }, a sign after a blank begins an element only after an
% operand: [a -b] holds two elements, [a >= -b] and [a + -b] one.
a = 3; b = 2;
v = [a -b, a - b, a >= -b, a + -b, a .* -b]
w = [a' -b; -a +b]
c = {a == -b, a ~= +b, 'x' -1};
disp(c)
limits = [min(v) -max(v) * -1]
