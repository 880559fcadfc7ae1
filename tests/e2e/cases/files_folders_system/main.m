% Sets up a work folder, copies and moves files in it, lists it, asks the
% system and the environment, works out dates, and at last asks the user,
% who is not there (the program's input is empty).
function main
  root = fullfile('work', 'run1');
  prepare(root);
  list_folder(root);
  paths();
  environment();
  dates();
  timing();
  rmdir('work', 's');
  printf('work left: %d\n', exist('work'));
  answer = input('Continue? ', 's');
  disp(answer)
end

function prepare(root)
  [ok, msg] = mkdir(root);
  printf('mkdir: %d "%s"\n', ok, msg);
  [ok, msg, id] = mkdir(root);
  printf('again: %d "%s" "%s"\n', ok, msg, id);
  mkdir work/run1/sub
  fid = fopen(fullfile(root, 'a.txt'), 'w');
  fprintf(fid, 'alpha\n');
  fclose(fid);
  copyfile(fullfile(root, 'a.txt'), fullfile(root, 'b.txt'));
  [ok, msg] = copyfile(fullfile(root, 'a.txt'), fullfile(root, 'sub'));
  printf('copy into folder: %d\n', ok);
  movefile(fullfile(root, 'b.txt'), fullfile(root, 'c.dat'));
  [ok, msg, id] = movefile(fullfile(root, 'none.txt'), root);
  printf('move missing: %d "%s" "%s"\n', ok, msg, id);
  printf('exist: %d %d %d %d\n', exist(root), exist(fullfile(root, 'a.txt')), ...
         exist(fullfile(root, 'b.txt')), exist(root, 'dir'));
  printf('isfolder %d isfile %d %d\n', isfolder(root), isfile(fullfile(root, 'c.dat')), isfile(root));
  disp(isfolder({root, 'nowhere'}))
end

function list_folder(root)
  dir(root)
  ls work/run1
  names = ls(root)
  delete(fullfile(root, 'sub', 'a.txt'));
  rmdir work/run1/sub
  [ok, msg, id] = rmdir(fullfile(root, 'sub'));
  printf('rmdir again: %d "%s" "%s"\n', ok, msg, id);
  delete work/run1/*.dat
  printf('data files left: %d\n', exist(fullfile(root, 'c.dat')));
end

function paths()
  [d, n, e] = fileparts('/data/2024/results.final.csv')
  [d, n] = fileparts('notes')
  f = fullfile('a/', '/b', '', 'c.m')
  me = mfilename
  full = mfilename('fullpath');
  printf('full path ends in %s\n', full(end-4:end));
  t = tempdir;
  n = tempname;
  printf('temp: %d %d %d\n', t(end) == '/', strncmp(n, t, length(t)), length(n) - length(t));
end

function environment()
  setenv('ZV_FILES_CASE', 'on');
  v = getenv('ZV_FILES_CASE')
  none = getenv('ZV_NOT_SET_ANYWHERE')
  [status, out] = system('echo hello; exit 3')
  status = system('echo direct')
  [status, out] = unix('printf "%s-%s" a b')
end

function dates()
  n = datenum(2024, 2, 29)
  v = datevec(n + 0.75)
  s = datestr(n)
  s = datestr([2024 2 29 13 5 9])
  s = datestr(n + 0.5, 'yyyy-mm-dd HH:MM:SS')
  s = datestr(n, 'dddd, mmmm dd')
  s = datestr(n + 0.25, 'HH:MM PM')
  s = datestr(n, 29)
  [w, name] = weekday(n)
  gap = datenum('2024-03-10', 'yyyy-mm-dd') - n
  [y, m, d] = datevec('2023-12-31 23:59:58', 'yyyy-mm-dd HH:MM:SS')
  today = date;
  printf('date: %d characters, dash at %d\n', length(today), find(today == '-', 1));
  printf('now after 2024: %d\n', now > datenum(2024, 1, 1));
end

function timing()
  t = tic;
  pause(0.01);
  e = toc(t);
  printf('elapsed positive: %d\n', e > 0);
  c = clock;
  printf('clock: %d values, year %d\n', numel(c), c(1) >= 2024);
  clc
  more off
  beep
end
