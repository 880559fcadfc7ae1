function r = parse_ratio(s)
% The value of a text 'a/b'.
parts = strsplit(s, '/');
if numel(parts) ~= 2
  error('parse_ratio: expected a/b, got %s', s);
end
r = str2double(parts{1}) / str2double(parts{2});
end
