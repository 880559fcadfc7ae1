% A stack of images indexed by page: arrays of three dimensions.
img = zeros(4, 4);
page = img(:, :, 2);
disp(size(page))
