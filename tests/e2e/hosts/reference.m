% What the clients of the compiled scaled must print, as Octave computes it.
[y, n] = scaled([1 2; 3 4], 2);
printf('%d %d\n', size(y));
printf('%.6f ', y); printf('\n');
printf('%.6f \n', n);
y = scaled([1+2i, 3-1i], 0.5);
printf('%d %d\n', size(y));
printf('%.6f %.6f ', [real(y); imag(y)]); printf('\n');
