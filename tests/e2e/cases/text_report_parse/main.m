% Parses a small instrument log with regexp, strsplit and str2double and
% prints a summary per sensor.
function main
  report = {'2024-03-01 10:15 sensor=T1 value=21.5 unit=C status=ok', ...
            '2024-03-01 10:20 sensor=T2 value=19.25 unit=C status=ok', ...
            '2024-03-01 10:25 sensor=T1 value=22.75 unit=C status=WARN', ...
            '# comment line', ...
            '2024-03-01 10:30 sensor=P1 value=1013 unit=hPa status=ok', ...
            '2024-03-01 10:35 sensor=T2 value=bad unit=C status=error'};
  names = {};
  totals = [];
  counts = [];
  for k = 1:numel(report)
    line = report{k};
    if isempty(regexp(line, '^\d{4}-', 'once'))
      fprintf('skipped: %s\n', strtrim(line));
      continue;
    end
    tok = regexp(line, 'sensor=(\w+)\s+value=(\S+)', 'tokens', 'once');
    v = str2double(tok{2});
    if isnan(v)
      fprintf('line %d: value "%s" is not a number\n', k, tok{2});
      continue;
    end
    [when, rest] = strtok(line);
    idx = find(strcmp(names, tok{1}));
    if isempty(idx)
      names{end+1} = tok{1};
      totals(end+1) = v;
      counts(end+1) = 1;
    else
      totals(idx) = totals(idx) + v;
      counts(idx) = counts(idx) + 1;
    end
    status = regexp(rest, 'status=(\w+)', 'tokens');
    first = status{1};
    if ~strcmpi(first{1}, 'ok')
      fprintf('%s %s: status %s\n', when, tok{1}, lower(first{1}));
    end
  end
  for k = 1:numel(names)
    fprintf('%-3s n=%d mean=%.3f\n', names{k}, counts(k), totals(k) / counts(k));
  end
  % the pieces of a time stamp, and the words of a header
  parts = strsplit('10:15:30', ':');
  secs = sum(str2double(parts) .* [3600 60 1]);
  fprintf('seconds: %d\n', secs);
  [words, seps] = regexp('alpha, beta;gamma  delta', '[,;\s]+', 'split', 'match');
  fprintf('%d words: %s\n', numel(words), strjoin(words, '|'));
  fprintf('separators: [%s]\n', strjoin(seps, ']['));
  fprintf('%s\n', regexprep('Bill Dunn', '(\w+) (\w+)', '$2, $1'));
  fprintf('%s\n', regexprep('snake_case_name', '_(\w)', '${upper($1)}'));
  [s, e] = regexp('aXbXXc', 'X+');
  disp([s; e]);
  m = regexpi('One two THREE', '[a-z]+e\>', 'match')
  [~, ~, ~, nums] = regexp('a1b22', '\d+');
  fprintf('numbers: %s\n', strjoin(nums, ','));
  pairs = regexp({'k1=5', 'bad', 'k2=7'}, '=(\d)', 'tokens', 'once');
  held = 0;
  for k = 1:numel(pairs)
    held = held + ~isempty(pairs{k});
  end
  fprintf('%d of %d lines hold a value\n', held, numel(pairs));
  kv = regexp('unit=C status=ok gain=2.5', '(?<key>\w+)=(?<val>\S+)', 'names');
  for k = 1:numel(kv)
    fprintf('%s -> %s\n', kv(k).key, kv(k).val);
  end
  first = regexp('x1 y2', '(?<name>[a-z])(?<digit>\d)', 'names', 'once')
  none = regexp('abc', '(?<d>\d)', 'names');
  fprintf('no match: %dx%d\n', size(none));
end
