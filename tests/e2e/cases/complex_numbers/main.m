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
