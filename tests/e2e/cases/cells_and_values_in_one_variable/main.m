% Variables that hold a plain value in one place and a cell in another: a
% result list built from an empty matrix, an input that the function turns
% into a cell, and a cell variable that later takes a matrix result.
function main()
  items = [];
  for k = 1:3
    items{end+1} = sprintf('item%d', k);
  end
  printf('%s\n', items{:});
  printf('%d items, class %s\n', numel(items), class(items));

  labels = normalize_labels('north');
  printf('[%s] ', labels{:}); printf('\n');
  labels = normalize_labels({'east', 'west'});
  printf('[%s] ', labels{:}); printf('\n');

  result = {1, 2};
  printf('%s %d\n', class(result), numel(result));
  result = squares(4);
  disp(result)
  printf('%s %d\n', class(result), sum(result));

  x = 1:3;
  disp(x * 2)
  x = {x, 'tail'};
  printf('%d %s\n', numel(x{1}), x{2});
  y = [x{1}, 10];
  disp(y)
end

function c = normalize_labels(c)
  if ischar(c)
    c = {c};
  end
  c = upper(c);
end

function s = squares(n)
  s = (1:n) .^ 2;
end
