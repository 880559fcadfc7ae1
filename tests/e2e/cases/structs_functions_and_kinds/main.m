function main
  cfg = struct('alpha', 0.5, 'name', 'run1', 'tags', {{'a', 'b'}});
  cfg = setfield(cfg, 'beta', 2);
  disp(getfield(cfg, 'alpha'))
  fn = fieldnames(cfg)
  for i = 1:numel(fn)
    v = cfg.(fn{i});
    if ischar(v)
      fprintf('%s: %s\n', fn{i}, v);
    elseif isnumeric(v)
      fprintf('%s: %g\n', fn{i}, v);
    else
      fprintf('%s: %s\n', fn{i}, class(v));
    end
  end
  isfield(cfg, 'beta')
  isfield(cfg, {'alpha', 'gamma'})
  cfg = rmfield(cfg, 'tags');
  isstruct(cfg)
  isstruct(3)
  numfields(cfg)
  o = orderfields(struct('b', 1, 'a', 2, 'C', 3))
  c = struct2cell(cfg)
  u = cell2struct({1, 2; 3, 4}, {'p', 'q'}, 2);
  u(2)
  w = cell2struct({1; 'x'}, {'p'; 'q'}, 1)
  r = describe(3);
  r = describe(cfg);
  r = describe('txt');
  r = describe({1});
  x = 5;
  disp(class(x))
  x = 'now text';
  disp(class(x))
  x = {1, 2};
  disp(class(x))
  x = struct('v', 1);
  disp(class(x))
  name = ['fi' 'eld' num2str(7)];
  d.(name) = 42;
  d
  d.(name) = d.(name) + 1;
  disp(d.field7)
  n.a.b.c = 1;
  n.a.b.d = 'deep';
  n
  disp(n)
  m.list = {1, 'two'};
  m.inner.v = [1 2 3];
  m
end

function r = describe(x)
  if isnumeric(x)
    r = x * 2;
    printf('number %g\n', r);
  elseif isstruct(x)
    r = numel(fieldnames(x));
    printf('struct with %d fields\n', r);
  elseif ischar(x)
    r = x;
    printf('text %s\n', x);
  else
    r = 0;
    printf('other %s\n', class(x));
  end
end
