% Student records: which ids took both courses, which only one, and the
% index outputs of the set functions that tie results back to the lists.
function main()
  math = [104 101 107 103 101 110];
  phys = [103 110 112 104];
  [both, im, ip] = intersect(math, phys)
  [only_math, im2] = setdiff(math, phys)
  [all_ids, ia, ib] = union(math, phys)
  [ids, first, group] = unique(math)
  [ids_last, last] = unique(math, 'last')
  [kept, order] = unique(math, 'stable')
  counts = accumulate(group, numel(ids))
  [tf, loc] = ismember([101 105 110], math)

  names = {'ana', 'bo', 'cy', 'bo'};
  club = {'cy', 'ana', 'dee'};
  [common, in, ic] = intersect(names, club)
  [u, iu, ju] = unique(names)
  [tf2, loc2] = ismember({'bo', 'zed', 'cy'}, names)
  [tf3, loc3] = ismember('dee', club)
  [extra, ie] = setdiff(club, names)

  grades = [3 1; 2 2; 3 1; 1 5];
  [rows_u, ir, jr] = unique(grades, 'rows')
  [shared, is1, is2] = intersect(grades, [2 2; 1 5; 9 9], 'rows')
  [left, il] = setdiff(grades, [3 1], 'rows')
  [c, i1, i2] = intersect([5 1 3 3 7], [3 7 9 1], 'stable')
  v = union([5 1 3], [3 7 1], 'stable')
  [e, ie1, ie2] = intersect([], [1 2])
  s = unique('mississippi')
  groups = {{'b', 'a', 'b'}, {'q'; 'r'; 'q'}};
  for g = 1:numel(groups)
    members = groups{g};
    [names_u, first_u] = unique(members)
    [tfg, locg] = ismember(members, {'a', 'r'})
    [tfh, loch] = ismember(members, groups{1})
  end
  [e2, ja, jb] = union(zeros(1, 0), [])
  [e3, ja3, jb3] = union(7, [7 7])
  [d, id] = setdiff(7, [7 7])
  nested = {{'ab', 'b'}, 'x'};
  inner = nested{1};
  [tfi, loci] = ismember(inner, 'b')
  hits = strfind(inner, 'b')
end

function n = accumulate(group, m)
  n = zeros(1, m);
  for k = 1:numel(group)
    n(group(k)) = n(group(k)) + 1;
  end
end
