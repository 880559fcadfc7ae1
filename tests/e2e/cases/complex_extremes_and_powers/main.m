% max/min of complex values, rem and mod by zero, complex integer powers, NaN in any, all and sign.
disp(rem(5,0)); disp(mod(5,0)); disp(rem(-3,0)); disp(rem(0,0));
x = max(1+1i, 1.2), y = min([1 -2 3], 1.5i), w = max([3 1+4i 2]), [m,k] = min([2i -1 3]), z = (1i)^-1, z2 = (1+1i)^3, z3 = (2i)^-2, z4=(1+2i)^0.5
m2 = max([1 NaN 1i], [NaN 2 -3])
h = hypot([3 4i], [4i 3])
% any passes over NaN, all does not.
disp(any(NaN)); disp(any([NaN 0])); disp(all(NaN)); disp(any([NaN NaN; 0 1]))
s = [0.5 -Inf 2.25 -4] .^ 0.5
disp(sign([NaN -2 0 3]))
% a zero from mod takes the divisor's sign, from rem the dividend's
disp(1./[rem(-1,0.5) rem(-2,-2) mod(2,-1) mod(-2,-2) mod(0,-1) rem(-4,2) mod(4,-2) rem(5,5) mod(-3,3)])
