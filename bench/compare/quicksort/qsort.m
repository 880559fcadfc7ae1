function s = qsort(a)
  % Sorts the row a: everything below the last element, that element, the rest.
  if numel(a) <= 1
    s = a;
    return;
  end
  p = a(end);
  a(end) = [];
  s = [qsort(a(a < p)) p qsort(a(a >= p))];
end
