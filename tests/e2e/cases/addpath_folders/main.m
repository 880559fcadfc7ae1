% A program whose helpers live in folders it adds to the path.
addpath('lib');
addpath(genpath('tools'));
readings = [12.5 14.1 13.8 15.2 11.9];
fprintf('normalised: %s\n', mat2str(normalise_range(readings), 3));
fprintf('spread: %.3f\n', spread(readings));
p = genpath('tools');
parts = strsplit(p, pathsep);
fprintf('%d folders, the last one %s\n', numel(parts), parts{end});
rmpath('lib');
