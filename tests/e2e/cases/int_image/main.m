% An 8-bit image: brightening and darkening saturate, a threshold gives a
% mask, a histogram counts the pixels by quarters of the range.
img = uint8(magic(4) * 16)
class(img)
bright = img + 100
dark = img - 100
scaled = img * 1.5
half = img / 2
mask = img > 128
img(2, 3) = 300.7;
img(1, 1) = -4;
img
negative = 255 - img
avg = mean(img(:))
total = sum(img(:))
brightest = max(img(:))
darkest = min(img, [], 2)
levels = double(img) / 255;
back = uint8(levels * 255);
same = isequal(back, img)
counts = zeros(1, 4, 'uint16');
for v = img(:)'
  b = floor(double(v) / 64) + 1;
  counts(b) = counts(b) + 1;
end
counts
class(counts)
printf('%d ', img(1, :));
printf('\n');
disp(img(1:2, 1:2))
fprintf('pixel %d of class %s\n', img(1), class(img(1)));
row = [img(1, :) 400 -5 2.5]
stacked = [img(1:2, 1:2); 1 2]
wide = uint16(1:24) * 2500
pixel = img(3, 3)
