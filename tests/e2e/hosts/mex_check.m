% scaled called as Octave calls it: real and complex signals, two outputs, and an
% error raised inside, after which the session goes on.
[y, n] = scaled([1 2; 3 4], 2);
printf('%d %d\n', size(y)); printf('%.6f ', y); printf('\n'); printf('%.6f \n', n);
[y, n] = scaled([1+2i, 3-1i], 0.5);
printf('%d %d\n', size(y)); printf('%.6f %.6f ', [real(y); imag(y)]); printf('\n');
printf('%.6f \n', n);
try
  [y, n] = scaled(1, -1);
catch err
  printf('error: %s\n', err.message);
end
[y, n] = scaled(3, 1);
printf('%g %g\n', y, n);
