% Counts the M-files of a folder: dir's answer is a structure array.
files = dir('*.m');
printf('%d files\n', numel(files));
