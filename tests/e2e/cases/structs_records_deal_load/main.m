function main
  % Records saved, reloaded, passed around and compared.
  people = struct('name', {'Ann', 'Bob'}, 'age', {31, 45});
  people = add_person(people, 'Cy', 27);
  fprintf('%d people\n', numel(people));
  [oldest, idx] = find_oldest(people);
  fprintf('oldest %s (%d) at %d\n', oldest.name, oldest.age, idx);
  [people.age] = deal(1, 2, 3);
  disp([people.age])
  groups = {people(1:2), people(3)};
  fprintf('%d and %d\n', numel(groups{1}), numel(groups{2}));
  groups{2}(1).name
  team.members = people;
  team.members(2).name = 'Bo';
  team.members(2)
  isequal(team.members(1), people(1))
  isequal(team.members, people)
  empty = people([]);
  empty
  size(empty)
  x = 3;
  save('rec.mat', 'x', 'people');
  S = load('rec.mat');
  fieldnames(S)
  S.x
  fid = fopen('nums.txt', 'w');
  fprintf(fid, '1 2 3\n4 5 6\n');
  fclose(fid);
  M = load('nums.txt')
  delete('rec.mat');
  delete('nums.txt');
  
end
function s = add_person(s, name, age)
  s(end+1).name = name;
  s(end).age = age;
end

function [p, i] = find_oldest(s)
  [~, i] = max([s.age]);
  p = s(i);
end
