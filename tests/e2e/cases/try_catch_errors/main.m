function main
  try, error('abc:def'), catch e, printf('[%s] [%s]\n', e.message, e.identifier), end
  try, error('abc:def %d', 3), catch e, printf('[%s] [%s]\n', e.message, e.identifier), end
  try, error('my:id', 'value %d', 3), catch e, printf('[%s] [%s]\n', e.message, e.identifier), end
  try, error('Some text: here'), catch e, printf('[%s] [%s]\n', e.message, e.identifier), end
  try, x = [1 2 3]; x(5), catch e, printf('[%s] [%s]\n', e.message, e.identifier), end
  try, [1 2] + [1 2 3], catch e, printf('[%s] [%s]\n', e.message, e.identifier), end
  try, error('x'), catch, disp('caught'), end
  disp(lasterr)
  try, error(struct('message', 'from struct', 'identifier', 'q:r')), catch q, printf('[%s] [%s]\n', q.message, q.identifier), end
  try
    try, error('inner:x', 'inner'), catch q, rethrow(q), end
  catch w
    disp(w.identifier)
  end
  try, error("dq newline\n"), catch q, printf('[%s]\n', q.message), end
  % a failing call deep inside, then the program goes on
  total = 0;
  for k = 1:5
    try
      total = total + risky(k);
    catch err
      fprintf('skipped %d: %s\n', k, err.message);
      continue;
    end
    fprintf('k=%d total=%g\n', k, total);
  end
  r = safe_div(6, 0)
  r = safe_div(6, 3)
  try
    v = undefined_helper_value(3);
  catch me
    disp(class(me))
  end
  disp(nargin)
  disp(exist('tmp'))
end

function y = risky(k)
  tmp = k * 2;
  if mod(tmp, 4) == 0
    error('risky:even', 'even input %d', k);
  end
  y = k * 10;
end

function r = safe_div(a, b)
  try
    if b == 0
      error('division by zero');
    end
    r = a / b;
  catch
    r = NaN;
    return
  end
  r = r + 0;
end

function v = undefined_helper_value(n)
  if n > 2
    v = zeros(2)(3, 3);
  end
end
