for x = [-2 0 3 10]
  if x < 0
    disp('negative')
  elseif x == 0
    disp('zero')
  elseif x < 5
    disp('small')
  else
    disp('large')
  end
end
if 1, disp('one-line if'), end
if [1 1 0]
  disp('not all true')
else
  disp('all must be true')
end
if []
  disp('empty is true')
else
  disp('empty is false')
end
