1;
% Integer counters and bit fields in int32, uint8 and int16 values.
function n = popcount(x)
  n = 0;
  while x > 0
    n = n + double(bitand(x, 1));
    x = bitshift(x, -1);
  end
end

function h = text_hash(s)
  h = int32(7);
  for c = double(s)
    h = mod(h * 31 + c, 65521);
  end
end

counter = int32(0);
for k = 1:10
  counter = counter + k;
end
counter
class(counter)
big = intmax('int32') - 5;
for k = 1:10
  big = big + 1;
end
big
small = intmin('int8') + int8(3) - 10
q = idivide(int32(17), int32(5))
q2 = idivide(int32([17 -17]), int32(5), 'floor')
q3 = idivide(int32([17 -17]), int32(5), 'round')
r = mod(int32(-17), int32(5))
r2 = rem(int32(-17), 5)
flags = uint8(0);
flags = bitor(flags, uint8(4));
flags = bitor(flags, 1);
flags
has4 = bitand(flags, 4) > 0
shifted = bitshift(flags, 3)
wrapped = bitshift(uint8(200), 1)
bits = popcount(uint8(183))
bits2 = popcount(int32(1023))
hash = text_hash('integer classes')
class(hash)
x = int16([100 200 300]) * 200
y = -x
z = abs(int8([-128 -1 5]))
c = int32(7) / int32(2)
d = int32(-7) / int32(2)
w = uint16(3) - uint16(7)
e = 5 - uint8(10)
u = uint32(4e9) + uint32(4e9)
i64 = int64(123456789) * 1000
m = int32([5 -12; 300 7])
lim = [intmin('int16') intmax('int16')]
ulim = intmax('uint64')
slim = intmin('int64')
neg = int8([-128 0 127])
i = int32(7);
j = i + 0.5
isinteger(j)
isa(j, 'numeric')
k8 = int8(5):int8(8)
q4 = idivide(uint8([255 200]), uint8(64))
for k = uint8(250):uint8(252)
  fprintf('%s %d\n', class(k), k + 3);
end
