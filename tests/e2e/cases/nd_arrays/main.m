function main
% A small stack of images: build frames, average them, find the brightest.
rows = 3; cols = 4; nframes = 3;
stack = zeros(rows, cols, nframes);
for k = 1:nframes
  stack(:, :, k) = reshape((1:rows*cols) * k, rows, cols);
end
[r, c, p] = size(stack);
fprintf('stack is %dx%dx%d, %d dims, %d elements\n', r, c, p, ndims(stack), numel(stack));
avg = mean(stack, 3)
[peak, where] = max(stack, [], 3);
disp(peak(1, :)); disp(where(1, :));
total = sum(stack(:))
stack(:, :, end+1) = ones(rows, cols);
size(stack)
run = cumsum(stack, 3);
disp(squeeze(run(2, 3, :))')
rgb = cat(3, [1 0; 0 1], [0 1; 1 0], [0.5 0.5; 0.5 0.5]);
gray = 0.299 * rgb(:, :, 1) + 0.587 * rgb(:, :, 2) + 0.114 * rgb(:, :, 3)
mask = rgb > 0.4;
fprintf('%d bright values\n', nnz(mask));
flipped = permute(rgb, [2 1 3]);
disp(flipped(:, :, 1))
back = ipermute(flipped, [2 1 3]);
disp(isequal(back, rgb))
v = reshape(1:8, 2, 2, 2);
v(:, :, 1) = [];
size(v)
w = v + reshape([10 20], 1, 1, 2)
scaled = 2 * v - 1;
disp(scaled)
any(w(:) > 20)
e = zeros(2, 0, 3)
q = rand(2, 3, 4);
disp(size(q))
c3 = cell(1, 2, 2);
disp(size(c3))
x = stack(2, 3, 1)
stack(1, 1, 2) = -5;
disp(stack(1, 1, :))
tinted = repmat(gray, [1 1 3]);
disp(size(tinted))
disp(squeeze(tinted(1, 2, :))')
save('frames.mat', 'stack', 'mask');
clear stack mask
load('frames.mat');
fprintf('%d %d %d, %s\n', size(stack), class(mask));
disp(stack(:, :, 2))
end
