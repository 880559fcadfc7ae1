disp(pi)
disp(eps)
disp(Inf)
disp(-inf)
disp(NaN)
disp(nan)
disp(realmax)
disp(realmin)
disp(true)
disp(false)
z = i
w = 2 * j
