function main
disp('start')
check(-1)
disp('unreachable')

function check(x)
if x < 0
  error('negative input: %g', x);
end
