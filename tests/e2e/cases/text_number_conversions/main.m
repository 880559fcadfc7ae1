% Formats a small parts table: numbers to text and back, padded name columns,
% codes in other bases, and a lookup of abbreviated commands.
function main
  names = {'bolt', 'washer', 'hex nut', 'spring'};
  qty = [120 3500 42 7];
  price = [0.125 0.02 0.3 1.5];
  col = char('part', names{:});
  for k = 1:rows(col)
    if k == 1
      fprintf('%s | %6s | %8s | %s\n', col(k, :), 'qty', 'price', 'code');
    else
      code = dec2hex(1000 + qty(k - 1), 4);
      fprintf('%s | %6s | %8s | %s\n', col(k, :), int2str(qty(k - 1)), ...
              num2str(price(k - 1), '%8.3f'), code);
    end
  end
  total = qty * price';
  fprintf('total value: %s (%s)\n', num2str(total), mat2str([total qty(1)], 4));
  fprintf('as matrix: %s\n', mat2str(reshape(qty, 2, 2)));
  fprintf('flags: %s\n', mat2str(qty > 100));
  % codes read back from text
  codes = cellstr(['0x1F '; '0xA0 '; '0x07 ']);
  vals = hex2dec(regexprep(codes, '^0x', ''));
  disp(vals');
  fprintf('%s -> %d\n', dec2base(vals(2), 3), base2dec(dec2base(vals(2), 3), 3));
  fprintf('bits: %s\n', dec2bin(vals(3), 8));
  fprintf('reversed: %s\n', fliplr(deblank(names{3})));
  words = strsplit('cut,,drill,polish', ',', 'CollapseDelimiters', false);
  fprintf('%d steps: %s\n', numel(words), strjoin(words, ' > '));
  fprintf('joined: %s\n', strjoin({'a', 'b', 'c'}, {' + ', ' = '}));
  cmds = {'start', 'stop', 'status'};
  for typed = {'STA', 'sto', 'stat'}
    try_cmd = typed{1};
    if sum(strncmpi(try_cmd, cmds, numel(try_cmd))) == 1
      fprintf('%s -> %s\n', try_cmd, validatestring(try_cmd, cmds));
    else
      fprintf('%s is ambiguous\n', try_cmd);
    end
  end
  nums = str2double({'1,250.5', '3e2', 'n/a'});
  disp(nums);
  disp(num2str([1.5 -2.25; 10 0.125]));
  x = num2str(pi, 8)
  s = upper(strtrim(sprintf('  %s  ', 'done')))
end
