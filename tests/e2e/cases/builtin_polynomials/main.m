p = [1 -3 2];
disp(polyval(p, [0 1 2 3]))
r = roots(p)
c = conv([1 1], [1 -1])
f = polyfit([0 1 2], [1 3 5], 1)
y = filter(1, [1 -0.5], [1 1 1])
t = trapz([1 2 3])
v = interp1([1 2 3], [10 20 30], [1.5 2.5])
