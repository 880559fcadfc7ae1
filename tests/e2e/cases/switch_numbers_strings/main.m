for v = [1 2 3 7]
  switch v
    case 1
      disp('one')
    case {2, 3}
      disp('two or three')
    otherwise
      disp('other')
  end
end
words = {'apple', 'kiwi', 'plum'};
for k = 1:3
  w = words{k};
  switch w
    case 'apple'
      disp('red')
    case {'kiwi', 'lime'}
      disp('green')
    otherwise
      disp('unknown')
  end
end
