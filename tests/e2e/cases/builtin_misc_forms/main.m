% A small analysis script: set up the session, read a data file, keep the
% results in files, and report on the kinds of the values it made.
clear all
close all
clc
more off
format short
figure('visible', 'off')
hold on
grid on
axis([0 1 0 10])
limits = axis
subplot(2, 1, 1)
tic
pause(0)

x = load('data.txt')
total = sum(x(:));
fname = 'results.mat';
names = {'alpha', 'beta'};
save(fname, 'x', 'total');
save('totals.txt', 'total', '-ascii');
type totals.txt data.txt
clear('total')
disp(exist('total'))
load(fname, 'total')
disp(total)
clear x total
disp([exist('x'), exist('total')])
load(fname)
disp([exist('x'), exist('total'), total])

p = randperm(10, 4);
disp([numel(p), numel(unique(p)), all(p >= 1 & p <= 10)])
disp(isequal([1 2], [1 2], [1 2]))
disp(isequal('ab', 'ab', 'ac'))
hits = strfind({'banana', 'apple', 'kiwi'}, 'an')
z = zeros(2, 3, 'double')
o = ones(2, 'double')
I = eye(2, 3, 'double')
s.n = 1;
s.tag = 'run';
disp(s)
display(s)
kinds = {class(1), class('a'), class(true), class({}), class(2i), class(s)}
display(total_kind(3))
display(kinds)
n = 4;
display(n)
error('')
disp([exist('sin'), exist('std'), exist('num2str'), exist('zeros'), exist('data.txt'), exist('.')])
both = strcat({'a ', 'b'}, 'x ', {'1', '2'})
disp([iscell(both), iscellstr(both), isnumeric(both)])
disp(class(both))
rows2 = char({'x', 'yz'})
rows3 = char('one', {'two', 'three'})
here = pwd;
old = cd('..');
disp([strcmp(old, here), strcmp(pwd, here)])
cd(here)
disp(strcmp(pwd, here))
[q, w] = deal_pair(5);
printf('%d %d\n', q, w);
saved = magic(3);
save('everything.mat')
clear saved
load('everything.mat', 'saved')
disp(saved(2, :))
trial = [3 1 4 1 5];
for run = 1:2
  scores(run) = sum(trial) * run;
end
clear
disp([exist('trial'), exist('scores'), exist('kinds')])
trial(2) = 7
r = rerun(3)
disp(exist('trial'))
