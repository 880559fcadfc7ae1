% Reads a measurement file with a header line, reports column statistics,
% writes the report and a binary copy, and reads both back.
function main
  [names, data] = read_table('measurements.csv');
  fprintf('%d columns: %s\n', numel(names), strjoin(names, ' '));
  stats = column_stats(data);
  disp(stats)
  write_report('report.txt', strjoin(names, ','), stats);
  check_report('report.txt');
  binary_roundtrip(data(:, 2));
  delimited_roundtrip(data);
  textscan_columns('measurements.csv');
  parse_settings();
  delete('report.txt');
end

function [names, data] = read_table(file)
  fid = fopen(file, 'r');
  header = fgetl(fid);
  names = strsplit(header, ',');
  data = fscanf(fid, '%f,%f,%f,%f', [4 Inf])';
  printf('at end: %d, position %d\n', feof(fid), ftell(fid));
  frewind(fid);
  first = fgets(fid);
  printf('first line again has %d characters\n', length(first));
  fclose(fid);
end

function s = column_stats(data)
  s = [min(data(:, 2:end)); max(data(:, 2:end)); mean(data(:, 2:end))];
end

function write_report(file, header, stats)
  fid = fopen(file, 'w');
  fprintf(fid, 'report\n');
  rows = {'min', 'max', 'mean'};
  for k = 1:3
    fprintf(fid, '%s', rows{k});
    fprintf(fid, ' %.3f', stats(k, :));
    fprintf(fid, '\n');
  end
  fprintf(fid, 'columns %s\n', header);
  fclose(fid);
end

function check_report(file)
  fid = fopen(file);
  n = 0;
  while ~feof(fid)
    line = fgetl(fid);
    n = n + 1;
    printf('%d: %s\n', n, line);
  end
  fclose(fid);
  fid = fopen(file);
  fgetl(fid);
  [label, count] = fscanf(fid, '%s', 1);
  values = fscanf(fid, '%f', 3)';
  printf('%s (%d): %g %g %g\n', label, count, values);
  fclose(fid);
end

function binary_roundtrip(x)
  fid = fopen('temps.bin', 'w');
  n = fwrite(fid, x, 'double');
  fwrite(fid, [1 300 -5], 'int16');
  fwrite(fid, 'ok');
  fclose(fid);
  fid = fopen('temps.bin', 'r');
  back = fread(fid, n, 'double');
  ints = fread(fid, [1 3], 'int16');
  word = fread(fid, [1 2], '*char');
  [rest, count] = fread(fid);
  fclose(fid);
  printf('%d doubles back equal: %d; ints %d %d %d; %s; %d left\n', n, isequal(back, x), ints, word, count);
  fid = fopen('temps.bin');
  fseek(fid, 8, 'bof');
  second = fread(fid, 1, 'double');
  fseek(fid, -2, 'eof');
  tail = fread(fid, 2, 'uint8')';
  status = fseek(fid, 100, 'cof');
  printf('second %g, tail %d %d, seek past the end %d at %d\n', second, tail, status, ftell(fid));
  fclose(fid);
  delete('temps.bin');
end

function delimited_roundtrip(data)
  dlmwrite('table.txt', data(:, 2:3), 'delimiter', '\t', 'precision', 4);
  dlmwrite('table.txt', [0 0], '-append', 'delimiter', '\t');
  t = dlmread('table.txt')
  csvwrite('table.csv', data(1:2, :));
  c = csvread('table.csv')
  part = dlmread('measurements.csv', ',', 1, 2)
  box = dlmread('measurements.csv', ',', [1 1 2 2])
  skipped = csvread('measurements.csv', 4, 0)
  m = importdata('table.txt')
  fid = fopen('ragged.txt', 'w');
  fprintf(fid, '1 2\n3 4 5\n');
  fclose(fid);
  short_rows_zero = dlmread('ragged.txt')
  short_rows_missing = importdata('ragged.txt')
  delete('ragged.txt');
  delete('table.txt');
  delete('table.csv');
end

function textscan_columns(file)
  fid = fopen(file);
  c = textscan(fid, '%f %f %f %f', 'Delimiter', ',', 'HeaderLines', 1);
  fclose(fid);
  printf('%d columns of %d rows\n', numel(c), numel(c{1}));
  disp(c{2}')
  words = textscan('alpha 1.5 beta 2.5 gamma 3.5', '%s %f');
  w = words{1};
  printf('%d words, the last %s\n', numel(w), w{3});
  disp(words{2}')
end

function parse_settings()
  v = sscanf('width=640 height=480', 'width=%d height=%d')'
  [pairs, n] = sscanf('1 2 3 4 5', '%d', [2 Inf])
  name = sscanf('  run42  ', '%s')
  [x, count, msg] = sscanf('3.5 4.5 oops', '%f')
  hex = sscanf('ff', '%x')
end
