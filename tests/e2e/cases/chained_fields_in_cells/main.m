function main
  net.layers{1}.a{1} = [1 2 3];
  net.layers{2}.a = {4, 5};
  net.layers{2}.type = 'conv';
  for l = 1:numel(net.layers)
    fprintf('layer %d has %d maps\n', l, numel(net.layers{l}.a));
  end
  disp(net.layers{1}.a{1}(2))
  nn.W{1} = magic(3);
  nn.W{2} = ones(2, 4);
  x = nn.W{1}(:, 2:end)
  s.c = {1, [5 6 7]};
  disp(s.c{2}(3))
  c = {1, []};
  c{2}.f = 'v';
  disp(c{2}.f)
  p.y.z(3) = 1;
  p.y
  s.c{2}(1) = 50;
  disp(s.c{2})
  net.layers{2}.a{3} = 6;
  disp(numel(net.layers{2}.a))
  q = net.layers{2}
  nn.W{2}(end, end) = 9;
  disp(nn.W{2})
  m = cell(1, 2);
  m{1} = struct('k', 1);
  m{1}.k = m{1}.k + 1;
  disp(m{1}.k)
end
