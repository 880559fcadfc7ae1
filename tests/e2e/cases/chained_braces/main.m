line = 'temp=21.5 unit=C';
tok = regexp(line, '(\w+)=(\S+)', 'tokens');
for k = 1:numel(tok)
  fprintf('%s -> %s\n', tok{k}{1}, tok{k}{2});
end
nested = {{1, 2}, {'a', {3, 4}}};
disp(nested{2}{1})
disp(nested{2}{2}{2})
nested{1}{2} = 20;
disp(nested{1}{2})
n = numel(nested{2})
