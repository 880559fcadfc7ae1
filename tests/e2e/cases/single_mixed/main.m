% Single and double values side by side.
x = single(0.1)
y = double(x)
class(x + 1)
z = x * 3
s = single([1.5 2.25; 3 4.125])
t = s / 3
e = eps('single')
r = realmax('single')
rm = realmin('single')
v = single(pi) + pi
class(v)
w = single(16777216) + 1
format long
x
v
third = single(1) / 3
double(third)
s
format short
a = [single(1) 2.5]
class(a)
b = sqrt(single(2))
c = sum(single([0.1 0.2 0.3]))
isa(x, 'float')
isa(x, 'double')
isfloat(x)
disp(single(2.5))
fprintf('%.10f\n', single(0.1));
n = num2str(single(pi))
m = mean(single([1 2 4]))
big = single(1e20) * single(1e20)
small = single([1e-3 1])
