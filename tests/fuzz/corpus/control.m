% Control flow on one line and across lines
echo on
for i=1:3 disp(i), end
if x then y=1
if c, x=1, else x=2, end
while k < 10
  k = k + 1;
  if k == 5, break; elseif k > 7 continue, endif
endwhile
switch lower(s)
  case {'a', 'b'}
    t = 1;
  otherwise
    t = 2;
end
echo off
%# scalar k
%#cell a b
%ZORVEX% C x_M = 0;
%ZORVEX% M y = 1;
!dir /w
x = 1 // trailing double slash
// a whole line
% after the first double slash
try
  error('x');
catch
  lasterr
end
hold on
