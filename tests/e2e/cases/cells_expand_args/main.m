function main
args = {3, 4};
disp(add2(args{:}))
disp(add3(1, args{:}))
words = {'one', 'two'};
fprintf('%s,', words{:});
fprintf('\n');
fprintf('%s=%d\n', 'n', args{:});

function s = add2(a, b)
s = a + b;

function s = add3(a, b, c)
s = a + b + c;
