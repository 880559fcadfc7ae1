function main
%#call square cube
names = {'square', 'cube'};
for k = 1:2
  disp(feval(names{k}, 3))
end
disp(feval('square', 4))
