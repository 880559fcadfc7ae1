% What the IDL host must print for the compiled movavg3.
y = movavg3([1; 4; 2; 8; 5]);
printf('%d %d\n', size(y)); printf('%.6f ', y); printf('\n');
