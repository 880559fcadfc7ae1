% What the Xmath host must print for the compiled margins, each result row by row.
[r, c, p] = margins([1 2 3; 4 5 6]);
printf('%d %d:', size(r)); printf(' %g', r'); printf('\n');
printf('%d %d:', size(c)); printf(' %g', c'); printf('\n');
printf('%d %d:', size(p)); printf(' %g', p'); printf('\n');
