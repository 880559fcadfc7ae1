a = 2;
b = 3;
c = 4;
disp(a + b * c)
disp((a + b) * c)
disp(a ^ b ^ 2)
disp(-a ^ 2)
disp(a * b / c)
disp(2 ^ -1)
m = [1 2; 3 4];
disp(m * m)
disp(m .* m)
disp(m .^ 2)
disp(m ./ [2 2; 2 2])
disp(m .\ 1)
disp(m / 2)
disp(2 \ m)
disp(m')
disp(m.')
disp(1:3 + 1)
disp(a - -b)
% A unary sign inside a chain of products: (ones(2) * -b) .* m
disp(ones(2) * -b .* [1 2; 3 4])
disp(-a .* b - c .* -a)
