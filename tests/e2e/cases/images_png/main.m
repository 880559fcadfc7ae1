% Images computed in M, written as PNG files and read back, and a PNG that
% Octave wrote: classes, sizes, pixels, sums and the grey conversion.
1;

function img = gradient_image(rows, cols)
  % A colour gradient: red grows to the right, green downwards, blue is constant.
  [c, r] = meshgrid(0:cols-1, 0:rows-1);
  img = uint8(zeros(rows, cols, 3));
  img(:,:,1) = uint8(255 * c / (cols - 1));
  img(:,:,2) = uint8(255 * r / (rows - 1));
  img(:,:,3) = 90;
end

function b = checkerboard_image(n, square)
  [c, r] = meshgrid(0:n-1, 0:n-1);
  b = mod(floor(r / square) + floor(c / square), 2) == 1;
end

function show(name, x)
  printf('%s: %s %s, sum %g\n', name, class(x), mat2str(size(x)), sum(double(x(:))));
end

g = gradient_image(5, 7);
imwrite(g, 'gradient.png');
back = imread('gradient.png');
show('gradient', back);
printf('same as written: %d\n', isequal(back, g));
disp(squeeze(back(2, 4, :))')
grey = rgb2gray(back);
show('grey', grey);
disp(grey)

board = checkerboard_image(8, 2);
imwrite(board, 'board.png');
[b2, map, alpha] = imread('board.png');
show('board', b2);
printf('map %s, alpha %s, same %d\n', mat2str(size(map)), mat2str(size(alpha)), isequal(b2, board));
disp(b2(1:4, 1:4))

% A double image in [0, 1] is written with 16 bits and comes back as uint16.
ramp = linspace(0, 1, 6);
ramp = [ramp; 1 - ramp; 0.25 * ones(1, 6)];
imwrite(ramp, 'ramp.png');
r2 = imread('ramp.png');
show('ramp', r2);
disp(r2)
d = im2double(r2);
printf('largest difference %.2e\n', max(abs(d(:) - ramp(:))));
gd = rgb2gray(cat(3, ramp(:, 1:3), ramp(:, 2:4), ramp(:, 4:6)))
warm = rgb2gray([1 0 0; 0 1 0; 0 0 1; 0.5 0.5 0.5])

% A colour image of doubles and a uint16 one keep 16 bits; an int8 one is refused.
hues = cat(3, ramp, flipud(ramp), 0.5 * ramp);
imwrite(hues, 'hues.png');
h2 = imread('hues.png');
show('hues', h2);
disp(h2(:, :, 3))
depth = uint16([0 300; 65535 4095]);
imwrite(depth, 'depth.png', 'png');
[d2, map, alpha] = imread('depth.png');
show('depth', d2);
printf('same %d, alpha %s\n', isequal(d2, depth), mat2str(size(alpha)));
try
  imwrite(int8([1 2; 3 4]), 'signed.png');
catch err
  disp(err.message)
end

% The photo Octave wrote: RGB with an alpha channel.
[photo, map, alpha] = imread('sunset.png');
show('sunset', photo);
show('alpha', alpha);
printf('map %s\n', mat2str(size(map)));
disp(photo(:, :, 3))
disp(alpha)
photo_grey = rgb2gray(photo)
printf('brightest %d at %d\n', max(photo_grey(:)), find(photo_grey == max(photo_grey(:)), 1));
dbl = im2double(photo(1:2, 1:2, 1))

try
  imread('no-such-image.png');
catch err
  disp(err.message)
end
delete('gradient.png');
delete('board.png');
delete('ramp.png');
delete('hues.png');
delete('depth.png');
