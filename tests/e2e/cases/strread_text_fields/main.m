% Fields of a station log read with strread and textread, as old scripts read them.
log = sprintf('ALB 12.5 3\nBER 9.75 12\nCAI 31 7\n');
[code, temp, n] = strread(log, '%s %f %d');
for k = 1:numel(code)
  fprintf('%s: %5.2f C over %d days\n', code{k}, temp(k), n(k));
end
fprintf('classes: %s %s %s\n', class(code), class(temp), class(n));

words = strread('the quick  brown fox', '%s');
fprintf('%d words, last "%s"\n', numel(words), words{end});
x = strread('1.5,2,,4', '%f', 'delimiter', ',')
v = strread('3 4 5')'
[a, b] = strread('1 2 3 4 5 6');
disp([a b])
[names, vals] = strread('speed = 12; mass = 3.5', '%s %f', 'delimiter', ';=');
fprintf('%s is %g\n', names{2}, vals(2));
[nm, skipped] = strread('n1 junk 5 n2 junk 6', '%s %*s %f')
first = strread('10 20 30 40', '%f', 2)'
parts = strread('a;b;;d', '%s', 'delimiter', ';')
csv = strread('7, 8, 9', '%d', 'delimiter', ',')'
try
  [p, q] = strread('1 2', '%s');
catch err
  disp(err.message)
end

fid = fopen('stations.txt', 'w');
fprintf(fid, 'code temp days\n');
fprintf(fid, '%s %g %d\n', 'OSL', -3.5, 4, 'RIO', 27.25, 9);
fclose(fid);
[c, t, d] = textread('stations.txt', '%s %f %d', 'headerlines', 1);
fprintf('%s %g %d\n', c{2}, t(2), d(2));
[c1, t1] = textread('stations.txt', '%s %f %*d', 1, 'headerlines', 1)
delete('stations.txt');
