z = 3 + 4i
w = 2i
disp(abs(z))
disp(real(z))
disp(imag(z))
v = [1+2i, 3-4i]
u = sqrt(-4)
p = z * conj(z)
q = z'
% A real number written into a complex matrix clears the element's imaginary part.
w = [1+2i, 3+1i];
w(1) = 5
k = 2;
w(k) = 7
% Complex numbers order by magnitude, then angle; an element of a real
% operand has angle 0 whatever its sign.
o1 = [1i -1i] > -1
o2 = [-1 1i] < [1i 1i]
o3 = [3 1i] < [2i 2]
o4 = [-1 2] <= [1i 2i]
o5 = [-2+0i, 3i] > [2 -3]
