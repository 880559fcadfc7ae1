% Layer weights kept in cells inside a structure, as small network code keeps them.
net.W = {[1 2; 3 4], [5 6 7; 8 9 10]};
net.b = {[0.5; -0.5], [1; 2]};
x = [1; 1];
for l = 1:numel(net.W)
  fprintf('layer %d has %d weights, %d columns\n', l, numel(net.W{l}), size(net.W{l}, 2));
end
disp(net.W{2}(:, 2:end))
disp(net.W{end}(end, end))
net.W{1}(2, 2) = 40;
disp(net.W{1})
h = net.W{1} * x + net.b{1};
disp(h')

% A history that grows while the loop looks back at it.
for k = 1:5
  if k > 2
    fprintf('%d ', hist(max(end - 1, 1)));
  end
  hist(k) = k^2;
end
fprintf('\n');

s.c = {1, [4 5 6]};
s.c{2}(3) = 60;
disp(s.c{2}(end))
cfg.opt.w(3) = 1;
disp(cfg.opt.w)
v = 10:10:50;
disp(v(min(end, 3)))
disp(v([1 end]))
