% Lists the data files of a folder with dir's structure array.
mkdir('dl_data');
for k = 1:3
  fid = fopen(sprintf('dl_data/run%d.csv', k), 'w');
  fprintf(fid, '%d\n', 1:k*10);
  fclose(fid);
end
mkdir('dl_data/archive');
files = dir('dl_data/*.csv');
printf('%d files\n', numel(files));
size(files)
for k = 1:numel(files)
  printf('%s %d bytes, folder %d\n', files(k).name, files(k).bytes, files(k).isdir);
end
all_entries = dir('dl_data');
names = {all_entries.name}
isdir_flags = [all_entries.isdir]
none = dir('dl_data/*.xyz');
size(none)
class(files(1).datenum)
ischar(files(1).date)
delete('dl_data/*.csv');
rmdir('dl_data/archive');
rmdir('dl_data');
