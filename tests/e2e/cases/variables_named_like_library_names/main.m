function main
% Variables and arguments named like builtins, C library names and macros are
% variables throughout their function, as in M.
sum = 0;
for k = 1:3
  sum = sum + k;
end
disp(sum)
length = 4; max = 10; size = [2 3];
fprintf('%d %d %d %d\n', length, max, size);
disp(describe(1))
disp(describe(2))
char = 'abc';
or = 1; not = 0; delete = 5;
fprintf('%s %d %d %d\n', char, or, not, delete);
time = 12.5;
errno = 2; stdout = 7; NULL = 0; EOF = -1;
fprintf('%g %d %d %d %d\n', time, errno, stdout, NULL, EOF);
time
EOF
disp(flags(3, 1))
summary([2 4 4 4 5 5 7 9])

function r = describe(type)
if type == 1
  r = 'one';
else
  r = 'other';
end

function n = flags(index, log)
% index and log are C library functions.
n = index * 10 + log;

function summary(x)
% SD is also the name of the runtime's structure display.
SD = std(x);
stats.mean = mean(x);
stats.sd = SD;
stats
