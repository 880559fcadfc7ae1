fid = fopen('lines.txt', 'w');
fprintf(fid, 'first line\n');
fprintf(fid, 'second %d\n', 2);
fclose(fid);
fid = fopen('lines.txt', 'r');
a = fgetl(fid);
b = fgets(fid);
fclose(fid);
disp(a)
fprintf('%s', b);
disp(length(b))
