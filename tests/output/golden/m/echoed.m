echo on
x = 1;
for k = 1:2
  x = x + k;
end
echo off
y = 2;
