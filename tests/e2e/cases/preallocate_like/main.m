% Buffers preallocated in the class of the data they will hold, as image and
% signal code does with zeros(..., 'like', x).
function main()
  img = uint8([10 200; 30 40]);
  acc = zeros(size(img), 'like', img);
  for k = 1:3
    acc = acc + img / 2;
  end
  disp(acc); disp(class(acc))
  samples = single([0.5 1.5 2.5]);
  out = ones(1, numel(samples), 'like', samples);
  out = out .* samples;
  disp(out); disp(class(out))
  mask = zeros(2, 'like', true);
  printf('%s %d\n', class(mask), islogical(mask));
  counts = zeros(2, 3, 'like', int16(0));
  counts(2, 3) = 40000;
  disp(counts)
  one = ones('like', uint16(4));
  printf('%s %d\n', class(one), one);
  cube = zeros(2, 2, 2, 'like', int8(1));
  disp(size(cube)); disp(class(cube))
  pattern = zeros(2, 3, 'like', sparse([1 0; 0 2]));
  printf('sparse %d, %d stored\n', issparse(pattern), nnz(pattern));
  try
    zeros(2, 'like', 'text');
  catch err
    disp(err.message)
  end
  % element-by-element products and quotients keep the class
  gains = int16([1 2 3]) .* int16([4 5 6])
  halves = uint8([9 20 255]) ./ uint8([2 4 2])
  scaled = single([1 2; 3 4]) .* single([2 2; 2 2])
  ratio = single([1 2 3]) ./ [2 4 8]
end
