% A page index on a matrix: the third dimension has extent 1.
img = magic(4);
page = img(:, :, 1);
disp(size(page))
corner = img(2, 3, 1, 1);
printf('%d\n', corner);
page = img(:, :, 2);
disp(size(page))
