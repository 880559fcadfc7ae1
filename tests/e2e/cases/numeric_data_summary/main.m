% Summarise a small table of measurements: station, day, reading.
data = [1 1 12.5; 2 1 14.0; 1 2 13.1; 3 1 9.8; 2 2 15.2; 3 2 10.4; 1 3 12.9; 2 3 13.7];
station = data(:, 1);
reading = data(:, 3);

% totals and counts per station, and a station x day table
totals = accumarray(station, reading)
counts = accumarray(station, 1)
table = accumarray(data(:, 1:2), reading, [3 3], [], NaN)
[best, day] = max(table, [], 2)
fprintf('station %d peaks on day %d with %.1f\n', [(1:3)' day best]');
any_missing = any(isnan(table), 2)'

% ordering and distinct rows
ranked = sortrows(data, [-3 1])
[u, first] = unique(station, 'stable')
[tf, where] = ismember([2 2; 4 1], data(:, 1:2), 'rows')

% distribution of the readings
[n, bin] = histc(reading, [9 11 13 15 17])
[nn, centres] = hist(reading, 4)
running_best = cummax(reading)'
[low, at] = cummin(reading');
fprintf('lowest so far: %s (reached at %s)\n', mat2str(low), mat2str(at));
spread = [median(reading) var(reading) std(reading)]
weighted = var(reading, [1 1 1 2 2 2 1 1]')
per_day = std(table, 0, 1)

% the readings in blocks of two days
blocks = mat2cell(reshape(reading, 2, 4), 2, [1 3])
again = cell2mat(blocks)
[err, a, b] = common_size(reading', 0);
fprintf('common size error %d, scalar grown to %d elements\n', err, numel(b));

% a grid interpolation of the station x day table
filled = table;
filled(isnan(filled)) = 0;
mid = interp2(filled, [1.5 2.5], [1.5; 2.5])
near = interp2(1:3, 1:3, filled, 2.4, 1.6, 'nearest')
smooth = interp2(filled, [1.5 2.5], [1.5; 2.5], 'pchip')
outside = interp2(filled, 4, 1)
