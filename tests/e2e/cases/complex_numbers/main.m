z = 3 + 4i
w = 2i
disp(abs(z))
disp(real(z))
disp(imag(z))
v = [1+2i, 3-4i]
u = sqrt(-4)
p = z * conj(z)
q = z'
