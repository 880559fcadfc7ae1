% A small inventory of parts kept in a struct array.
parts = struct('name', {'bolt', 'nut', 'washer'}, 'qty', {120, 340, 75}, 'price', 0.1);
size(parts)
numel(parts)
length(parts)
isempty(parts)
parts(2)
total = 0;
for k = 1:numel(parts)
  total = total + parts(k).qty * parts(k).price;
end
printf('stock value %.2f\n', total);
parts(end+1) = struct('name', 'screw', 'qty', 10, 'price', 0.25);
parts(5).name = 'rivet';
parts(5)
qtys = [parts.qty]
names = {parts.name}
parts(2) = [];
{parts.name}
low = parts([parts.qty] < 100);
fprintf('%d low\n', numel(low));
p = parts(1);
p.qty = 0;
isequal(p, parts(1))
isequal(parts(1), parts(1))
s = struct();
s.a = 1
e1 = struct('a', {})
e2 = struct([])
k = struct('c', {{1, 2}})
class(k.c)
t.name = 'top';
t.kids = parts(1:2);
t.kids(2).qty
c = {parts(1), 5};
c{1}.name
q(2).a.b(3) = 1;
q(2).a.b
size(q)
q(1)
