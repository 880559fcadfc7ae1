% A sensor table resampled several ways, with the end points handled by
% extrapolation, plus the number-splitting and searching forms around it.
function main()
  t = [0 1 2.5 4 5];
  temp = [12 15 14 18 17];
  q = [-1 0.5 1.75 2.5 4.5 6];
  methods = {'linear', 'nearest', 'previous', 'next', 'pchip', 'spline'};
  for k = 1:numel(methods)
    m = methods{k};
    fprintf('%-8s', m);
    fprintf(' %8.4f', interp1(t, temp, q, m));
    fprintf('\n');
  end
  lin_ex = interp1(t, temp, q, 'linear', 'extrap')
  pchip_ex = interp1(t, temp, q, 'pchip', 'extrap')
  spline_ex = interp1(t, temp, q, 'spline', 'extrap')
  near_ex = interp1(t, temp, q, 'nearest', 'extrap')
  filled = interp1(t, temp, q, 'linear', 0)
  by_index = interp1(temp, [1.5 4.25 7])
  column = interp1(t', temp', q(2:4)')
  two = interp1(t, [temp; 2*temp]', [0.5 3])
  three = interp1([1 2 3], [1 4 9], [1.5 2.5], 'spline')
  unsorted = interp1([3 1 2], [30 10 20], 2.5)
  depth = [5 4 2 1 0];
  level = [1 3 2 5 4];
  probe = [NaN -1 0.5 3 4.5 6];
  for k = 1:numel(methods)
    fprintf('%-8s', methods{k});
    fprintf(' %8.4f', interp1(depth, level, probe, methods{k}, 'extrap'));
    fprintf('\n');
  end

  [f, e] = log2([8 10 0.3 0 -3 1024])
  check = f .* 2 .^ e
  [v, ok] = str2num('[1 2; 3 4]')
  [v2, ok2] = str2num('3 +* 4')
  flags = [0 1 1 0 1 1 0 1];
  last_two = find(flags, 2, 'last')
  first_two = find(flags, 2, 'first')
  [r, c, val] = find([0 2 0; 3 0 4])
  [r2, c2] = find([1 0; 0 1; 1 1], 2, 'last')
  A = [1 4 9 16; 2 3 5 8];
  d_rows = diff(A, 1, 2)
  d_second = diff(A, 2, 2)
  d_cols = diff(A, 1, 1)
  d_default = diff([1 4 9 16 25], 2)
end
